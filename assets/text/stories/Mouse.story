left Mayor = MC
right Crumb = Mouse

[MouseLv1]
Crumb: Hail, sovereign of Brindlemoor! Down here. Lower. Hail! | 브린들무어의 군주시여! 아래를 보시오. 더 아래. 문안드리오!
Mayor: Oh! Good morning. Is that a thimble? | 앗! 안녕하세요. 그거 골무예요?
Crumb: 'Tis the helm of my fathers. I am Sir Crumb, and I seek a great deed. | 가문의 투구요. 소인은 찍찍 경, 위업을 찾아 떠돌고 있소.
Crumb: Hast thou a dragon? A giant? A largish goose? | 용은 없소? 거인은? 좀 큰 거위라도?
Mayor: It's all quite peaceful, I'm afraid. | 아쉽게도 아주 평화로워요.
Crumb: Unhappy land! I shall stay until things improve. | 딱한 땅이로다! 사정이 나아질 때까지 머물겠소.

[MouseLv4]
Crumb: My liege! I have fought the green serpent of the flower beds! | 주군! 꽃밭의 초록 구렁이와 일전을 벌였소!
Mayor: The garden hose? | 물 호스 말이에요?
Crumb: It spat most foully. I was borne some way down the road. | 독을 어찌나 뿜던지, 길 아래까지 떠내려갔소.
? Are you hurt, brave knight? | 다친 데는 없나요, 기사님?
? I'll fetch you a dry flannel. | 마른 수건을 가져올게요.
Crumb: Only my pride is damp. On the way back I turned a beetle right side up. | 젖은 건 긍지뿐이오. 오는 길엔 뒤집힌 풍뎅이를 바로 놓았소.
Crumb: And found a child's mitten, and freed a bee. Delays, delays! | 아이 장갑도 찾아 주고 벌도 꺼내 줬소. 지체만 되었지!
Mayor: That sounds like a good day's work. | 보람찬 하루 같은데요.
Crumb: They write no ballads about mittens, my liege. | 장갑으로 노래를 짓는 시인은 없소이다, 주군.

[MouseLv7]
Crumb: I come to lay down my needle. | 소인, 바늘 검을 반납하러 왔소.
Mayor: Whatever for? | 아니, 왜요?
Crumb: My forefather drew a thorn from a lion. My aunt belled a cat. | 선조께선 사자의 가시를 뽑으셨고, 고모님은 고양이 목에 방울을.
Crumb: And I? Today I was trapped for three hours in a paper bag. | 한데 소인은 오늘 종이봉투에 세 시간을 갇혀 있었소.
Mayor: What were you doing in it? | 거긴 왜 들어갔어요?
Crumb: An ant had lost her way. It matters not. I am too small for a great deed. | 길 잃은 개미가 있었소. 됐소. 소인은 위업을 이루기엔 너무 작소.
? I refuse your resignation. | 사직은 허락하지 않겠어요.
? Your liege still needs you. | 주군에겐 아직 경이 필요해요.
Mayor: I have a quest. Write down everything that delays you, for one month. | 임무를 내리죠. 한 달간 경을 지체시킨 일을 모두 적어 오세요.
Crumb: A quest of paperwork. It is a bitter cup. | 서류 임무라니. 쓰디쓴 잔이로다.
Crumb: Yet I obey. Hold, that worm is making for the road. Sirrah! Halt! | 허나 따르겠소. 잠깐, 저 지렁이가 큰길로! 이보게! 멈추게!

[MouseLv10]
Crumb: The list of my delays, my liege. I am ashamed of its length. | 지체 목록이오, 주군. 길어서 부끄럽소.
Mayor: Hold this end. I'll unroll it. | 이쪽 끝을 잡아요. 제가 펼칠게요.
Mayor: Ninety beetles righted. Forty laces tied. Twelve lost children walked home. | 뒤집힌 풍뎅이 세우기 아흔 번. 신발 끈 묶기 마흔 번. 미아 배웅 열두 번.
Crumb: Speak up, my liege! Thou art very far away! | 크게 말씀하시오! 너무 멀어서 안 들리오!
Mayor: I'm at the gate, and it's still going! How long is a dragon? | 정문까지 왔는데 아직 남았어요! 용은 길이가 얼마나 돼요?
Crumb: Some thirty paces, by the best authorities! | 문헌에 따르면 서른 걸음쯤 되오!
Mayor: Then this is three dragons! | 그럼 이건 용 세 마리예요!
Crumb: Three... But they were all such little things. | 세 마리... 허나 죄다 자잘한 일이었는데.
? Not to the beetles. | 풍뎅이한텐 큰일이었어요.
? It's one great deed, in crumbs. | 위업 하나를 잘게 나눈 거예요.
Mayor: Kneel. With this teaspoon I name you Guardian of Small Things. | 무릎을 꿇으세요. 이 찻숟가락으로 작은 것들의 수호자로 봉합니다.
Crumb: My liege... my helm has slipped over mine eyes. Pray leave it there a moment. | 주군... 투구가 눈을 덮었소. 잠시 이대로 두어 주시오.
Crumb: I shall make a speech of thanks, in nine parts. First... ho! A beetle! Anon! | 감사 연설을 아홉 장 올리겠소. 첫째... 앗! 풍뎅이! 이따 뵙겠소!
